-- The player jobs that have a skill tree, and the job that each one grows out of.
Job = {NOVICE = 0, SWORDMAN = 1, MAGICIAN = 2, ARCHER = 3, ACOLYTE = 4, MERCHANT = 5, THIEF = 6, KNIGHT = 7}

JOB_INHERIT_LIST = {
    [Job.SWORDMAN] = Job.NOVICE,
    [Job.MAGICIAN] = Job.NOVICE,
    [Job.ARCHER] = Job.NOVICE,
    [Job.ACOLYTE] = Job.NOVICE,
    [Job.MERCHANT] = Job.NOVICE,
    [Job.THIEF] = Job.NOVICE,
    [Job.KNIGHT] = Job.SWORDMAN,
}

-- Jobs that use another job's tree.
JOB_INHERIT_LIST2 = {[4001] = Job.NOVICE, [4002] = Job.SWORDMAN, [4008] = Job.KNIGHT}
